// A small game in progress as the text Start and Snapshot carry.
#pragma once

#include <string>

namespace ulmir::net::testing {

std::string SampleSavedGameText();

}  // namespace ulmir::net::testing
