/*
 * Reads, writes and clones a record through its list of fields, each a pointer to a member with
 * the functions for its type. A read of content first turns short forms into named members and
 * checks the names; then it reads like stored JSON, field by field. Records inside records come
 * back here through their codec, and an error gathers a field name at each level on its way out.
 */
#include "engine/base/Fields.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/SpareLists.h"

namespace Vorlen::inline Engine {

namespace {

void ReadField(const Fields::Field& field, const Json& json, ContentReader* content) {
    try {
        field.type->read(field.value, json, content);
        if (content && !field.linkKind.empty() && json.IsText()) content->OnLink(field.linkKind, json);
    } catch (const JsonError& error) {
        // Each level puts its name in front, as in "size: width: ...". The innermost known origin
        // wins; an outer one is used only while the error has none.
        throw JsonError(Format("{0}: {1}", field.name, error.what()), error.origin != 0 ? error.origin : json.origin);
    }
}

/// Names the values of a record that content gives in short, as a list or as the value of its only field.
Json NameValues(const std::vector<Fields::Field>& fields, const Json& json) {
    // This comes before the list check: for a record of one field, [1, 2] is the value of that
    // field, not two values. With the fields x, y and z, [1, 2] becomes x = 1 and y = 2.
    if (fields.size() == 1) return Json::Map{{std::string(fields[0].name), json}};
    if (!json.IsList()) json.Fail("expected named members or a list");
    if (json.AsList().size() > fields.size()) json.Fail(Format("expected at most {0} values", fields.size()));
    Json::Map members;
    for (const Json& value : json.AsList()) members.emplace_back(fields[members.size()].name, value);
    return members;
}

void CheckMembers(const std::vector<Fields::Field>& fields, const Json& json) {
    for (const auto& [name, member] : json.AsMap()) {
        if (std::ranges::find(fields, name, &Fields::Field::name) == fields.end()) {
            member.Fail(Format("unknown field '{0}'", name));
        }
    }
    for (const Fields::Field& field : fields) {
        const Json* member = json.Find(field.name);
        // A null counts as missing here.
        if (field.required && (!member || member->IsNull())) json.Fail(Format("'{0}' is required", field.name));
    }
}

}  // namespace

Object* ContentReader::Resolve(const Json& reference, Filter) {
    reference.Fail("only a template can refer to an object");
}

// Cloning a scene object lists the fields of each of its components, and records hold records.
Fields::Fields() : fields(SpareLists<Field>::Take()) {
    // Room for the fields of most types.
    constexpr size_t UsualFields = 16;
    fields.reserve(UsualFields);
}

Fields::Fields(Fields&&) noexcept = default;

Fields::~Fields() {
    SpareLists<Field>::GiveBack(std::move(fields));
}

// The id is read as an ordinary optional text; `kind` only makes `ReadField` report it. The list
// keeps views and pointers, so the names and the record must outlive it.
void Fields::Link(std::string_view name, std::string& id, std::string_view kind) {
    Append({name, &id, &FieldTypeOf<std::string>, false, kind});
}

void Fields::Read(const Json& json, ContentReader* content) const {
    if (!content && json.IsNull()) return;
    if (content && !json.IsMap()) {
        // In content, null stands for a record without members, so that required fields are still
        // checked. In stored JSON it leaves the record as it is.
        Json named = json.IsNull() ? Json::Map() : NameValues(fields, json);
        named.origin = json.origin;
        return Read(named, content);
    }
    if (!json.IsMap()) json.Fail("expected named members");
    if (content) CheckMembers(fields, json);
    for (const Field& field : fields) {
        if (const Json* member = json.Find(field.name)) ReadField(field, *member, content);
    }
}

Json Fields::Write() const {
    Json::Map members;
    for (const Field& field : fields) members.emplace_back(field.name, field.type->write(field.value));
    return members;
}

void Fields::CopyTo(const Fields& target, const CloneMap& clones) const {
    // Fields are paired by position and their types are not compared, so both lists must come from
    // the same `Describe`, in the same order.
    for (size_t index = 0; index < fields.size(); ++index) {
        fields[index].type->copy(fields[index].value, target.fields[index].value, clones);
    }
}

void Codec<std::string>::Read(std::string& text, const Json& json, ContentReader* content) {
    if (json.IsNull()) {
        text.clear();
    } else {
        text = content && json.IsNumber() ? json.Compact() : json.AsText();
    }
    // The text keeps its '#' and is only reported. A lone "#" is ordinary text.
    if (content && text.size() > 1 && text.starts_with('#')) content->OnTextKey(json);
}

int64_t ReadEnumName(const EnumTable& table, const Json& json) {
    if (json.IsList()) {
        int64_t flags = 0;
        // Flags are joined bit by bit: names with the values 1 and 4 give 5, and an empty list
        // gives 0.
        for (const Json& name : json.AsList()) flags |= ReadEnumName(table, name);
        return flags;
    }
    if (const auto value = json.IsText() ? table.ValueOf(json.AsText()) : std::nullopt) return *value;
    json.Fail(Format("{0} is no member of {1}", json.Compact(), table.TypeName()));
}

}  // namespace Vorlen::inline Engine
