#pragma once

#include "engine/Prelude.h"
#include "engine/json/Json.h"

namespace Network {

/// The JSON body of a web request: none, `{{"playerid", id}, {"nickname", name}}`, or a record.
class WebBody {
public:
    struct Entry {
        Entry(std::string_view key, std::string_view text) : Entry(key, std::string(text)) {}
        Entry(std::string_view key, const char* text) : Entry(key, std::string(text)) {}
        template <class T>
        Entry(std::string_view key, const T& value) : json(Json::Write(std::string(key)) + ':' + Json::Write(value)) {}

        std::string json;
    };

    WebBody() = default;
    WebBody(std::initializer_list<Entry> entries);

    template <class Record>
        requires requires { typename Record::Reflected; }
    WebBody(const Record& record) : text(Json::Write(record)) {}

    /// Empty for no body.
    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace Network
