/*
 * The BSON parser reports each value, key and bracket to a Transcriber, which appends it to one
 * string as JSON, so no tree of the whole document is built. Errors leave as JsonError.
 */
#include "engine/json/Bson.h"

#include "engine/base/text/Strings.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace {

using Tree = nlohmann::json;

/// The parser recurses, so a document must not be allowed to choose its own depth.
constexpr int kMaxDepth = 64;

class Transcriber final : public nlohmann::json_sax<Tree> {
public:
    std::string text;

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override { return Scalar(value); }
    bool binary(binary_t& bytes) override { return Scalar(Tree::array_t(bytes.begin(), bytes.end())); }
    bool start_object(size_t) override { return Open('{'); }
    bool end_object() override { return Close('}'); }
    bool start_array(size_t) override { return Open('['); }
    bool end_array() override { return Close(']'); }

    bool key(string_t& name) override {
        Scalar(name);
        text += ':';
        return true;
    }

    bool parse_error(size_t, const std::string&, const Tree::exception& error) override {
        throw JsonError(error.what());
    }

private:
    // The last character decides: after a bracket just opened or a colon no comma is due, after a
    // finished value one is. A string ending in a colon does not mislead it, as its closing quote
    // comes last.
    void Separate() {
        if (!text.empty() && !Strings::Contains("{[:", {&text.back(), 1}))
            text += ',';
    }

    bool Scalar(const Tree& value) {
        Separate();
        // Invalid UTF-8 is replaced instead of throwing, and NaN or infinity comes out as null.
        text += value.dump(-1, ' ', false, Tree::error_handler_t::replace);
        return true;
    }

    bool Open(char bracket) {
        // The outermost object counts as level 1, so level 64 still opens and level 65 throws.
        if (++depth > kMaxDepth)
            throw JsonError("BSON document is nested too deeply");
        Separate();
        text += bracket;
        return true;
    }

    bool Close(char bracket) {
        --depth;
        text += bracket;
        return true;
    }

    int depth = 0;
};

} // namespace

std::string BsonToJson(std::string_view document) {
    Transcriber transcriber;
    // The result can be ignored, since the callbacks return true or throw.
    Tree::sax_parse(document, &transcriber, Tree::input_format_t::bson);
    return std::move(transcriber.text);
}
