/*
 * Builds a `Json` tree from one YAML document and stamps every value with its file and line. The
 * yaml-cpp parser drives `TreeBuilder` with events: a list or map waits on the `open` stack until
 * its end event, and `Add` then hands the finished value to the container around it, or makes it
 * the root. Aliases are copied out of `anchors`, within a limit on how much they may bring in.
 * `ParseYaml` runs the parser a second time to refuse a file with another document.
 */
#include "pack/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>
#include <charconv>
#include <map>
#include <sstream>

#include "engine/base/Format.h"

namespace Vorlen::Pack {

namespace {

/// What the aliases of one file may bring in, so that a chain of them cannot grow without bound.
constexpr size_t MaxAliasedValues = 100'000;

template <class Number>
std::optional<Json> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so `1-2` is no number. A leading plus is not accepted by
    // `from_chars`, so `+5` stays text.
    return result.ec == std::errc() && result.ptr == end ? std::optional<Json>(number) : std::nullopt;
}

/// Only `true` and `false` are flags, so that `y`, `no` and `on` stay the words that they are.
Json ReadUnquoted(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // Keeps `inf` and `nan`, which `from_chars` would read as doubles, as words.
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return text;
    // The order keeps whole numbers exact: 7 fits the first type, 18446744073709551615 only the
    // second, and 1.5 stops both at its point and becomes a double. What fits none, such as 1e999,
    // stays text.
    if (auto number = ParseNumber<int64_t>(text)) return *number;
    if (auto number = ParseNumber<uint64_t>(text)) return *number;
    return ParseNumber<double>(text).value_or(text);
}

class TreeBuilder final : public YAML::EventHandler {
public:
    // The root has a place from the start, because an empty file sends no event that would give it
    // one.
    explicit TreeBuilder(uint32_t file) : file(file) { root.origin = Place{file, 1}.Origin(); }

    uint32_t OriginOf(const YAML::Mark& mark) const {
        return Place{file, static_cast<uint32_t>(mark.line + 1)}.Origin();
    }

    Json root;
    /// Where the last document began.
    uint32_t documentOrigin = 0;

private:
    struct Open {
        Json value;
        YAML::anchor_t anchor;
        // The name that waits for its value; while it is empty, the next value in a map is taken
        // as a name.
        std::optional<Json> key;
        /// The value's own and those inside it.
        size_t values = 1;
    };

    struct Anchored {
        Json value;
        size_t values = 0;
    };

    void OnDocumentStart(const YAML::Mark& mark) override { documentOrigin = OriginOf(mark); }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, {}), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Anchored& anchored = anchors[anchor];
        // Counted before the copy is made. A list of ten plain values counts 11, and a list of ten
        // aliases to it counts 111, so nesting shows its true cost.
        aliasedValues += anchored.values;
        if (aliasedValues > MaxAliasedValues) {
            throw JsonError(Format("the aliases bring in more than {0} values", MaxAliasedValues), OriginOf(mark));
        }
        Add(anchored.value, YAML::NullAnchor, anchored.values);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // Names stay text even when they look like numbers, since `Add` reads them with `AsText`.
        // The tag `?` marks a plain scalar, so a quoted "12" stays text too.
        const bool isKey = !open.empty() && open.back().value.IsMap() && !open.back().key;
        Add(At(mark, tag == "?" && !isKey ? ReadUnquoted(text) : text), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Json::List()), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Json::Map()), anchor});
    }

    Json At(const YAML::Mark& mark, Json value) const {
        value.origin = OriginOf(mark);
        return value;
    }

    void Close() {
        Open closed = std::move(open.back());
        // Popped first, so that `Add` finds the surrounding container on top and not the closed
        // one itself.
        open.pop_back();
        Add(std::move(closed.value), closed.anchor, closed.values);
    }

    void Add(Json value, YAML::anchor_t anchor, size_t values = 1) {
        // The copy for later aliases has to be taken before the value is moved away below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = {value, values};
        if (open.empty()) {
            root = std::move(value);
            return;
        }
        Open& parent = open.back();
        parent.values += values;
        if (parent.value.IsList()) {
            parent.value.AsList().push_back(std::move(value));
        } else if (!parent.key) {
            if (parent.value.Find(value.AsText())) value.Fail(Format("'{0}' is given twice", value.AsText()));
            parent.key = std::move(value);
        } else {
            // A block begins on the line after its name, and the name is what a refusal speaks of.
            value.origin = parent.key->origin;
            parent.value.AsMap().emplace_back(parent.key->AsText(), std::move(value));
            parent.key.reset();
        }
    }

    uint32_t file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Anchored> anchors;
    size_t aliasedValues = 0;
};

}  // namespace

Json ParseYaml(const std::string& text, uint32_t file) {
    TreeBuilder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // A builder of its own, so that a second document cannot overwrite the root of the first.
        TreeBuilder rest(file);
        if (parser.HandleNextDocument(rest)) {
            throw JsonError("a file holds one document, and a second begins here", rest.documentOrigin);
        }
    } catch (const YAML::Exception& error) {
        throw JsonError(error.msg, builder.OriginOf(error.mark));
    }
    // A member is not moved out by a plain return, so without the move the whole tree would be
    // copied.
    return std::move(builder.root);
}

}  // namespace Vorlen::Pack
