#pragma once

#include "link/AdapterLinkOptions.h"

#include <string>

// Whether `argument` names a controller model: "PX10", "PX20" or "Normal",
// exactly.
bool IsModelArgument(const std::string& argument);

// Applies the controller model given on the command line: when it names one
// and the adapter runs and stores another model, tells the adapter to switch
// to it, keeping the language. Returns whether the switch was asked for; the
// adapter's answer does not matter.
// `options` reach the adapter (tests point them at a fake one).
bool ApplyModelArgument(const std::string& argument, const AdapterLinkOptions& options = {});
