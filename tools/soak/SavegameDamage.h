#pragma once

#include <string>

namespace hexfront {

class Random;

// Does one random harm to a well-formed savegame: cuts it short, changes bytes, drops or doubles elements,
// crosses references or puts in extreme numbers. Gives a description of the harm.
std::string DamageSavegame(std::string& savegame, Random& random);

}  // namespace hexfront
