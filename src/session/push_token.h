#pragma once

#include <QString>
#include <optional>

// Where the device's push-messaging token comes from. No push service is part of this app, so
// the one source there is gives no token and the stored user's "fcmtoken" stays absent.
class PushTokenSource {
public:
    virtual ~PushTokenSource() = default;
    virtual std::optional<QString> token() const = 0;
};

class NoPushTokens final : public PushTokenSource {
public:
    std::optional<QString> token() const override { return std::nullopt; }
};
