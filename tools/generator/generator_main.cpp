// velmora_generate: writes sample "csvfiles" and data sets (see GeneratorCommand.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/generator/GeneratorCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return GeneratorCommand::Run(arguments, std::cout, std::cerr);
}
