#pragma once
// The master check of the main frame's creation: the folder "csvfiles" beside the program must
// hold the facility register "届出事業所台帳.csv", which the frame keeps and lends to every
// comparison.
class CSearchTypeMaster;

// Loads the register under the title "届出事業所". False when the folder or the register is
// missing, or when the register cannot be read (the program then ends as without masters).
bool LoadFacilityRegister(CSearchTypeMaster& plantRegister);
