/*
 * Reads the whole command line in the constructor, checks each name against those that the tool
 * accepts, and then answers by name. Values stay text until Int or CountOr reads them, so a
 * malformed number is reported only when it is asked for.
 */
#pragma once

#include <initializer_list>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"

namespace hexfront {

// A tool's command line: options that take a value, and switches that take none. Whatever is unknown, missing
// or out of range throws Error.
class Arguments {
public:
  using Names = std::initializer_list<std::string_view>;

  Arguments(std::span<char*> words, Names options, Names switches = {}) {
    for (auto word = words.begin(); word != words.end(); ++word) {
      const std::string name = *word;
      const bool takesValue = Contains(options, name);
      if (!takesValue && !Contains(switches, name)) throw Error("Unknown argument {}", name);
      // Steps on to the value, so that the loop does not take it for a name: after "--seed", the
      // word "7" is stored unchecked.
      if (takesValue && ++word == words.end()) throw Error("{} needs a value", name);
      // A switch gets an entry as well, which is how Has finds it. emplace refuses a name that is
      // already there.
      if (!values.emplace(name, takesValue ? *word : "").second) throw Error("{} is given twice", name);
    }
  }

  bool Has(const std::string& name) const { return values.contains(name); }

  const std::string& Text(const std::string& name) const {
    if (!Has(name)) throw Error("{} is missing", name);
    return values.at(name);
  }

  int Int(const std::string& name, int min, int max) const {
    const auto value = ParseInt(Text(name));
    if (!value || *value < min || *value > max) {
      throw Error("{} must be a whole number from {} to {}", name, min, max);
    }
    return *value;
  }

  // A number from 0 up.
  int CountOr(const std::string& name, int fallback) const {
    // The fallback is returned as it is, without the range check.
    return Has(name) ? Int(name, 0, std::numeric_limits<int>::max()) : fallback;
  }

private:
  std::map<std::string, std::string> values;
};

}  // namespace hexfront
