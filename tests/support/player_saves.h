// Save files of a player's size for the sorter's tests, each with bytes of its own and a stamp a
// minute from the others, in a scrambled order: the sort has real work, and a mix-up shows.
#pragma once

#include <filesystem>
#include <string>

// DKSAVE00 to DKSAVEnn with the extension (".SAV", ".GMV") in `saves`, which it makes.
void WritePlayerSaves(const std::filesystem::path& saves, int count,
                      const std::string& extension = ".SAV");
