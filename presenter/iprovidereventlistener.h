#pragma once

// The controller's listener of the presenter side of a session.
class IProviderEventListener {
public:
    virtual ~IProviderEventListener() = default;
};
