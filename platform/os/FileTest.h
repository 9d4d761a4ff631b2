#pragma once

#include <string>

// The path itself when a file exists there, else the empty text.
std::string fileTest(const std::string& path);
