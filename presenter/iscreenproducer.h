#pragma once

// The presenter's source of screen frames.
class IScreenProducer {
public:
    virtual ~IScreenProducer() = default;
};
