#pragma once
// Pools of plausible invented Japanese names (cp932) for the sample data: places, companies,
// people, rivers, sewage plants and street addresses. Nothing here names a real company or
// person on purpose; place stems are common word pairs.
#include <string>

#include "tools/generator/SampleRandom.h"

namespace SampleNames {

// Two kanji that read as a place (never "市" or "区", so municipality names stay unambiguous).
std::string PlaceStem(SampleRandom& random);
// Suffix of a ward of a designated city, without "区" ("中央", "北", or a place stem).
std::string WardStem(SampleRandom& random, int index);
// A company such as "株式会社北浜化学" or "ミナレス工業株式会社"; now and then a Latin
// name holding a comma ("Kestrel Chemicals, Inc.").
std::string CompanyName(SampleRandom& random);
// "山田　太郎" (full-width blank between family and given name).
std::string PersonName(SampleRandom& random);
// Title and name of a representative: "代表取締役社長　山田　太郎".
std::string Representative(SampleRandom& random);
// "北浜川" and the like; sometimes a sea area "北浜湾".
std::string WaterBodyName(SampleRandom& random);
// "北浜浄化センター" and the like.
std::string SewagePlantName(SampleRandom& random);
// The street part of an address: "桜台二丁目14番5" or "大字北原1234番地".
std::string StreetAddress(SampleRandom& random);

}  // namespace SampleNames
