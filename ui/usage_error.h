// A command line that zarvik cannot take, said where the person who gave it can read it.
#pragma once

#include <string>

// Writes the problem to standard error, and where nobody reads that (a Windows window program)
// shows it in a box with the usage; the exit status of a wrong call.
int ReportUsageError(const std::string& problem);

// The box's text: the problem, then the usage.
std::string UsageErrorBoxText(const std::string& problem);
