#pragma once

#include "engine/scene/Template.h"

namespace zelmo {

/// Builds an object from its template unless one of that name exists, and then removes its own object.
class SingletonInitializer : public Component {
public:
    Template source;

    explicit SingletonInitializer(Template source = {}) : source(std::move(source)) {}

private:
    void OnCreate() override;
    void OnStart() override;
};

/// The initializer of the service object. Every scene that a program can open first carries one.
class StaticGlobalsInitializer final : public SingletonInitializer {
public:
    using SingletonInitializer::SingletonInitializer;
};

} // namespace zelmo
