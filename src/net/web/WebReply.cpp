#include "net/web/WebReply.h"

#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace Network {
namespace {

/// Printing and copying a tree recurse, so a hostile depth must not get that far.
constexpr int kMaxDepth = 64;
constexpr std::string_view kSecretKeys[] = {"account", "otp", "password", "qid", "deviceid"};

void Mask(nlohmann::ordered_json& node) {
    if (!node.is_structured())
        return;
    for (auto&& [key, value] : node.items()) {
        if (std::ranges::count(kSecretKeys, Strings::ToLower(key)) > 0 || Strings::ToLower(key).ends_with("token"))
            value = kMasked;
        else
            Mask(value);
    }
}

} // namespace

WebReply WebReply::Parse(std::string_view text) {
    bool isTooDeep = false;
    const auto keep = [&](int depth, Tree::parse_event_t, const Tree&) {
        isTooDeep |= depth > kMaxDepth;
        return !isTooDeep;
    };
    Tree parsed = Tree::parse(text, keep, /*allow_exceptions=*/false);
    return parsed.is_object() && !isTooDeep ? WebReply(std::make_shared<Tree>(std::move(parsed))) : WebReply();
}

const WebReply::Tree* WebReply::Find(std::string_view key) const {
    if (!tree)
        return nullptr;
    const auto found = tree->find(std::string(key));
    return found == tree->end() || found->is_null() ? nullptr : &*found;
}

int32_t WebReply::Int(std::string_view key, int32_t fallback) const {
    return Strings::Parse<int32_t>(Text(key)).value_or(fallback);
}

int64_t WebReply::Long(std::string_view key, int64_t fallback) const {
    return Strings::Parse<int64_t>(Text(key)).value_or(fallback);
}

bool WebReply::Bool(std::string_view key) const {
    return Strings::EqualsIgnoreCase(Text(key), "true");
}

std::string WebReply::Text(std::string_view key) const {
    const Tree* node = Find(key);
    if (!node)
        return {};
    return node->is_string() ? node->get<std::string>() : node->dump();
}

WebReply WebReply::Object(std::string_view key) const {
    const Tree* node = Find(key);
    return node && node->is_object() ? WebReply(std::shared_ptr<const Tree>(tree, node)) : WebReply();
}

bool WebReply::Fill(const Tree& node, const ValueType& type, void* value) {
    try {
        Json::Read(node.dump(), type, value);
        return true;
    } catch (const JsonError& error) {
        Log::Error("A web reply does not fit its record: {0}", error.what());
        return false;
    }
}

std::string WebReply::ToString() const {
    if (!tree)
        return {};
    Tree masked = *tree;
    Mask(masked);
    return masked.dump();
}

} // namespace Network
