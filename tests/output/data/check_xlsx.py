# Prints what is wrong with an xlsx package, one problem a line, and nothing when it is sound.
# Stricter than a reader: every entry's local header agrees with the central directory (CRC,
# sizes, name, flags; no data descriptor), its data inflates whole to its size and CRC, the
# entries fill the file without gaps or overlaps up to the central directory, which the end record
# closes; every part parses as XML and has its content type, every relationship's target
# exists with the content type its kind requires, every part is reached from the package's
# relationships, and every sheet of the workbook is one of its relationships.
#
# With a second package REFERENCE (the library's workbook of the same cells), the first must
# hold the same parts with the same contents, the sheet's dimension apart from the spaces
# that pad it.
import posixpath
import re
import struct
import sys
import zlib
import xml.etree.ElementTree as ElementTree

CONTENT_TYPES = "[Content_Types].xml"
TYPES_NAMESPACE = "{http://schemas.openxmlformats.org/package/2006/content-types}"
RELATIONS_NAMESPACE = "{http://schemas.openxmlformats.org/package/2006/relationships}"
MAIN_NAMESPACE = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
RELATION_ID = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"
DOCUMENT = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
# The content type each kind of relationship requires of its target.
TARGET_TYPES = {
    DOCUMENT + "officeDocument":
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
    DOCUMENT + "worksheet":
        "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml",
    DOCUMENT + "styles":
        "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml",
    DOCUMENT + "theme": "application/vnd.openxmlformats-officedocument.theme+xml",
    DOCUMENT + "extended-properties":
        "application/vnd.openxmlformats-officedocument.extended-properties+xml",
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties":
        "application/vnd.openxmlformats-package.core-properties+xml",
}
PADDED_DIMENSION = re.compile(rb'(<dimension ref="[^"]*") +/>')


def read_zip(data, problems):
    """The parts of the zip `data` by name, in the order of its central directory."""
    parts = {}
    end = len(data) - 22
    if end < 0 or data[end:end + 4] != b"PK\x05\x06":
        problems.append("the end record does not close the file")
        return parts
    _, disk, directory_disk, disk_count, count, directory_size, directory, _ = struct.unpack_from(
        "<IHHHHIIH", data, end)
    if disk or directory_disk or disk_count != count or directory + directory_size != end:
        problems.append("the end record does not frame the central directory")
        return parts
    position = directory
    spans = []
    for _ in range(count):
        if data[position:position + 4] != b"PK\x01\x02":
            problems.append("central record %d has no signature" % len(parts))
            return parts
        (flags, method, crc, compressed, size, name_length, extra_length, comment_length,
         local) = struct.unpack_from("<8xHH4xIIIHHH8xI", data, position)
        name = data[position + 46:position + 46 + name_length].decode("utf-8")
        position += 46 + name_length + extra_length + comment_length
        if name in parts:
            problems.append("%s: stored twice" % name)
        if flags & 8:
            problems.append("%s: has a data descriptor" % name)
        if data[local:local + 4] != b"PK\x03\x04":
            problems.append("%s: no local header" % name)
            return parts
        (local_flags, local_method, local_crc, local_compressed, local_size, local_name_length,
         local_extra_length) = struct.unpack_from("<4x2xHH4xIIIHH", data, local)
        begin = local + 30 + local_name_length + local_extra_length
        if ((local_flags, local_method, local_crc, local_compressed, local_size)
                != (flags, method, crc, compressed, size)
                or data[local + 30:local + 30 + local_name_length].decode("utf-8") != name):
            problems.append("%s: the local header differs from the central record" % name)
        spans.append((local, begin + compressed, name))
        raw = data[begin:begin + compressed]
        if method == 8:
            inflater = zlib.decompressobj(-zlib.MAX_WBITS)
            contents = inflater.decompress(raw)
            if not inflater.eof or inflater.unused_data:
                problems.append("%s: the deflate stream does not end with the data" % name)
        elif method == 0:
            contents = raw
        else:
            problems.append("%s: compression method %d" % (name, method))
            contents = b""
        if len(contents) != size:
            problems.append("%s: %d bytes, the header says %d" % (name, len(contents), size))
        if zlib.crc32(contents) != crc:
            problems.append("%s: CRC %08x, the header says %08x" % (name, zlib.crc32(contents), crc))
        parts[name] = contents
    # The entries, in any order, fill the file up to the central directory.
    covered = 0
    for begin, entry_end, name in sorted(spans):
        if begin != covered:
            problems.append("%s: begins at %d, where %s" % (
                name, begin, "entries overlap" if begin < covered else "bytes lie unused"))
        covered = entry_end
    if covered != directory or position != end:
        problems.append("bytes between the entries and the central directory or after it")
    return parts


def content_type(types, name):
    for override in types.iter(TYPES_NAMESPACE + "Override"):
        if override.get("PartName") == "/" + name:
            return override.get("ContentType")
    extension = name.rsplit(".", 1)[-1].lower()
    for default in types.iter(TYPES_NAMESPACE + "Default"):
        if default.get("Extension").lower() == extension:
            return default.get("ContentType")
    return None


def check_parts(parts, problems):
    documents = {}
    for name, contents in parts.items():
        try:
            documents[name] = ElementTree.fromstring(contents)
        except ElementTree.ParseError as error:
            problems.append("%s: not well-formed XML (%s)" % (name, error))
    types = documents.get(CONTENT_TYPES)
    if types is None:
        problems.append("no content types")
        return
    for override in types.iter(TYPES_NAMESPACE + "Override"):
        if override.get("PartName").lstrip("/") not in parts:
            problems.append("content type of a missing part %s" % override.get("PartName"))
    for name in parts:
        if name != CONTENT_TYPES and content_type(types, name) is None:
            problems.append("%s: no content type" % name)

    # Relationships, from the package's on: every part must be reached.
    reached = set()
    targets = {}  # (source, id) -> target
    pending = [""]
    while pending:
        source = pending.pop()
        folder, base = posixpath.split(source)
        relations_name = posixpath.join(folder, "_rels", base + ".rels")
        if relations_name not in documents:
            continue
        reached.add(relations_name)
        ids = set()
        for relation in documents[relations_name].iter(RELATIONS_NAMESPACE + "Relationship"):
            identifier, kind, target = relation.get("Id"), relation.get("Type"), relation.get("Target")
            if identifier in ids:
                problems.append("%s: relationship %s twice" % (relations_name, identifier))
            ids.add(identifier)
            if relation.get("TargetMode") == "External":
                continue
            target = posixpath.normpath(target.lstrip("/") if target.startswith("/")
                                        else posixpath.join(folder, target))
            targets[(source, identifier)] = target
            if target not in parts:
                problems.append("%s: %s names a missing part %s" % (relations_name, identifier, target))
                continue
            if kind in TARGET_TYPES and content_type(types, target) != TARGET_TYPES[kind]:
                problems.append("%s: %s has content type %s" % (relations_name, target,
                                                                content_type(types, target)))
            if target not in reached:
                reached.add(target)
                pending.append(target)
    for name in parts:
        if name != CONTENT_TYPES and name not in reached:
            problems.append("%s: no relationship reaches it" % name)
    for workbook_name, workbook in documents.items():
        if content_type(types, workbook_name) != TARGET_TYPES[DOCUMENT + "officeDocument"]:
            continue
        for sheet in workbook.iter(MAIN_NAMESPACE + "sheet"):
            target = targets.get((workbook_name, sheet.get(RELATION_ID)))
            if target is None or content_type(types, target) != TARGET_TYPES[DOCUMENT + "worksheet"]:
                problems.append("%s: sheet %s is no worksheet of the workbook's relationships"
                                % (workbook_name, sheet.get("name")))


def first_difference(left, right):
    index = next((i for i, (a, b) in enumerate(zip(left, right)) if a != b), min(len(left), len(right)))
    return "at byte %d: %r against %r" % (index, left[max(0, index - 40):index + 40],
                                          right[max(0, index - 40):index + 40])


def check_package(name):
    problems = []
    with open(name, "rb") as file:
        parts = read_zip(file.read(), problems)
    check_parts(parts, problems)
    return parts, problems


def main():
    parts, problems = check_package(sys.argv[1])
    if len(sys.argv) > 2:
        reference, reference_problems = check_package(sys.argv[2])
        problems += ["the library's workbook: " + problem for problem in reference_problems]
        if sorted(parts) != sorted(reference):
            problems.append("parts %s, the library's %s" % (sorted(parts), sorted(reference)))
        for name in sorted(set(parts) & set(reference)):
            contents = PADDED_DIMENSION.sub(rb"\1/>", parts[name])
            if contents != reference[name]:
                problems.append("%s differs from the library's %s"
                                % (name, first_difference(contents, reference[name])))
    for problem in problems:
        print(problem)


main()
