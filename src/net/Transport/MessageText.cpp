/*
 * Renders a message as JSON for printing, with secret fields replaced by asterisks. The work is
 * done on a copy, which is masked recursively by field name and then printed, so the caller's
 * message stays as it was.
 */
#include "net/Transport/MessageText.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace Vorlen::Net {
namespace {

using google::protobuf::FieldDescriptor;

// Goes by field name alone, at whatever depth the field sits. MaskSecrets overwrites each match
// with SetString, so a name added here must belong to singular string or bytes fields only.
bool IsSecret(const FieldDescriptor& field) {
    const std::string& name = field.name();
    // Every entry of a map has a "key" too.
    const bool isLoginKey = name == "key" && field.containing_type()->name() == "LoginRequest";
    return isLoginKey || name == "device_id" || name == "account_value" || name == "account_proof" ||
           name == "session_id" || name == "personal_data";
}

void MaskSecrets(Protobuf::Message& message) {
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists only the fields that are set, so an absent secret stays absent and is not printed as
    // asterisks.
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (IsSecret(*field)) {
            reflection.SetString(&message, field, "***");
        } else if (field->message_type() && field->is_repeated()) {
            for (int index = 0; index < reflection.FieldSize(message, field); ++index) {
                MaskSecrets(*reflection.MutableRepeatedMessage(&message, field, index));
            }
        } else if (field->message_type()) {
            MaskSecrets(*reflection.MutableMessage(&message, field));
        }
    }
}

}  // namespace

std::string MessageText(const Protobuf::Message& message) {
    const std::unique_ptr<Protobuf::Message> masked(message.New());
    masked->CopyFrom(message);
    // Unknown fields have no descriptor, so the masking by name could not reach them.
    masked->DiscardUnknownFields();
    MaskSecrets(*masked);
    std::string text;
    // On failure only the type name is given, none of the contents.
    return google::protobuf::util::MessageToJsonString(*masked, &text).ok() ? text : message.GetTypeName();
}

}  // namespace Vorlen::Net
