#pragma once

#include <string>
#include <string_view>

/// One BSON document as JSON text, for Json::Read(). Binary values become arrays of numbers. Throws JsonError.
std::string BsonToJson(std::string_view document);
