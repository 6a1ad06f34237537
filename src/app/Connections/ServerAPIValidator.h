#pragma once

#include <deque>

#include "app/Connections/ServiceConnection.h"
#include "core/Interfaces/IServerAPIValidator.h"
#include "core/Promises/IPromise.h"

namespace messages::validator {
class ValidateRequest;
}

namespace Vorlen::App {

/// Logs in to the validator service once the content is ready, and answers its requests in order, each after the
/// scenario has replayed its record. Without the service, the program ends.
class ServerAPIValidator final : public ServiceConnection, public IServerAPIValidator {
public:
    void Init() override;

private:
    using Request = std::shared_ptr<const Protobuf::Validator::ValidateRequest>;

    void OnMessage(const Protobuf::Message& message) override;
    void OnLost() override;

    void ValidateNext();
    /// Fails with what is wrong.
    IPromise<> Validate(const Protobuf::Validator::ValidateRequest& request);
    void Answer(const std::optional<std::string>& error);

    /// The first is being validated.
    std::deque<Request> requests;
};

}  // namespace Vorlen::App
