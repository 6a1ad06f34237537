#pragma once

#include "net/ServerAPIClient/Conversions.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"

namespace Vorlen::Net {

/// One request to the game server: fill in its body through `->`, then send it in one of three ways.
template <class Body, class Response>
class Request {
public:
    using ToClient = Protobuf::Client::ToClient;
    using ToServer = Protobuf::Client::ToServer;

    Request(Protobuf::Client::MsgType type, Body* (ToServer::*makeBody)(), ServerAPIWrapper::BodyTest hasResponse,
            const Response& (ToClient::*response)() const)
        : body((message.*makeBody)()), hasResponse(hasResponse), response(response) {
        message.set_type(type);
    }
    Request(const Request&) = delete;

    Body* operator->() { return body; }
    Body& operator*() { return *body; }

    /// Resolves with no result when the answer comes.
    IPromise<> Send(ServerAPIWrapper& wrapper) { return wrapper.SendSync(std::move(message), hasResponse); }

    /// Resolves with what `convert` makes of the answer; when it throws, that is the failure.
    template <class Convert, class Result = std::invoke_result_t<Convert, const Response&>>
    IPromise<Result> Send(ServerAPIWrapper& wrapper, Convert convert) {
        const auto deferred = Deferred<Result>::GetFromPool();
        wrapper.SendSync(std::move(message), hasResponse)
            .Done(&wrapper,
                  [deferred, convert, response = response](const ServerAPIWrapper::Answer& answer) {
                      Result result{};
                      try {
                          result = convert(std::invoke(response, *answer));
                      } catch (const std::exception&) {
                          deferred.Reject(Failure(std::current_exception()));
                          return;
                      }
                      deferred.Resolve(std::move(result));
                  })
            .Fail(&wrapper, [deferred](const Failure& failure) { deferred.Reject(failure); });
        return deferred;
    }

    IPromise<std::vector<Drop>> SendForDrops(ServerAPIWrapper& wrapper) {
        return Send(wrapper, [](const Response& answer) { return DropFromDropItems(answer.drop_items()); });
    }

private:
    ToServer message;
    Body* body;
    ServerAPIWrapper::BodyTest hasResponse;
    const Response& (ToClient::*response)() const;
};

/// The request of a message type, whose body and answer are the envelopes' fields of the name `field`.
#define VORLEN_REQUEST(type, field)                                                                  \
    ::Vorlen::Net::Request(::messages::client::type, &::messages::client::ToServer::mutable_##field, \
                           &::messages::client::ToClient::has_##field, &::messages::client::ToClient::field)

/// Throws for an empty id, so that a caller's mistake shows where it is made.
inline const std::string& RequireId(const std::string& id) {
    if (id.empty()) throw std::invalid_argument("A request to the server was given an empty id");
    return id;
}

const std::string& RequireId(const ILink auto& link) {
    return RequireId(link.LinkedObjectId());
}

}  // namespace Vorlen::Net
