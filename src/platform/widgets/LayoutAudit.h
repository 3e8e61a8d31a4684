#pragma once

#include <string>
#include <vector>

namespace hexfront {

class Interface;

// What is wrong with the interface as it is shown now, one sentence each with file and line: text that is cut
// off, widgets that stick out of their parent or overlap in a stack, and controls too small for a finger.
std::vector<std::string> AuditLayout(Interface& interface);

}  // namespace hexfront
