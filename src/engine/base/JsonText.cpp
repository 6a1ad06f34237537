/*
 * Turns text into a `Json` tree and back by way of nlohmann's library. Reading is driven by the
 * parser's events: `TreeBuilder` keeps a stack of the containers still open, and a finished value
 * goes into the innermost one or becomes the root. Printing copies the tree into an ordered
 * document, which keeps the members in order, and dumps that.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace Vorlen::inline Engine {

namespace {

using Document = nlohmann::ordered_json;

/// Builds the tree while the text is read, so that nesting is refused before it costs anything.
class TreeBuilder final : public nlohmann::json_sax<Document> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override { return Put(number); }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    // Only the library's binary formats hold such values; JSON text has none.
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Map()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::List()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The null holds the place until `Put` fills the last member, so a key must come right
        // before its value.
        open.back().AsMap().emplace_back(std::move(name), Json());
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const Document::exception&) override {
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

private:
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsList()) {
            open.back().AsList().push_back(std::move(value));
        } else {
            open.back().AsMap().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (open.size() >= Json::MaxDepth) throw JsonError("JSON is nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container leaves the stack before `Put`, so that it lands in its parent. For [[1]],
        // the inner list goes into the outer one, which then becomes the root.
        Json finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> open;
};

Document ToDocument(const Json& json) {
    if (json.IsNull()) return nullptr;
    if (json.IsBool()) return json.AsBool();
    // The double serves only to find the sign, so its rounding does no harm. `AsInt64` would
    // refuse numbers above INT64_MAX, and `AsUInt64` negative ones.
    if (json.IsInteger()) return json.AsDouble() < 0 ? Document(json.AsInt64()) : Document(json.AsUInt64());
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsText()) return json.AsText();

    Document document = json.IsList() ? Document::array() : Document::object();
    if (json.IsList()) {
        for (const Json& item : json.AsList()) document.push_back(ToDocument(item));
    } else {
        for (const auto& [name, member] : json.AsMap()) document[name] = ToDocument(member);
    }
    return document;
}

std::string Print(const Json& json, int indent) {
    // With `replace`, bytes that are not UTF-8 become the replacement character, where the default
    // handler would throw.
    return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    Document::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Compact() const {
    // A negative indent puts everything on one line.
    return Print(*this, -1);
}

std::string Json::Pretty() const {
    return Print(*this, 4);
}

}  // namespace Vorlen::inline Engine
