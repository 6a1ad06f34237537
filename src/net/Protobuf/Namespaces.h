#pragma once

// Names the generated classes without their large headers.

namespace google::protobuf {
class Message;
}

namespace messages {
namespace dts {}
namespace battlebot {}
namespace validator {}
namespace client {
class Profile;
class LoginResponse;
class ToClient;
class ToServer;
}  // namespace client
}  // namespace messages

namespace Vorlen::Protobuf {

using Message = google::protobuf::Message;

namespace BattleBot = messages::battlebot;
namespace Client = messages::client;
namespace DTS = messages::dts;
namespace Validator = messages::validator;

}  // namespace Vorlen::Protobuf
