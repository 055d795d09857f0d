// The model tests' data folder and file helpers: those of every test.
#pragma once

#include <support/data_folder.h>

namespace model_test {

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::TemporaryDataFolder;
using testing_support::WriteText;

} // namespace model_test
