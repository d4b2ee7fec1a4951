#pragma once

#include <functional>
#include <vector>

#include "core/services/RequireService.h"
#include "engine/scene/Component.h"

namespace Pelmar::Common {

/// What every service offers. An interface of services may derive from it, virtually.
template <class Copy>
class IService {
public:
    virtual ~IService() = default;

    /// True from the end of the load phase until destruction.
    virtual bool Active() const = 0;
};

/// A long-lived facility: a component that is in its copy's registry from creation to destruction.
///
/// The look-ups take a class or an interface, go in the order of creation, and are for the main thread only. They
/// find a service whether or not it is `Active` yet.
///
///     Service::Get<FileService>()->Delete(path);
template <class Copy>
class Service : public Vantel::Component, public virtual IService<Copy> {
public:
    /// Empty when there is none.
    template <class T>
    static Vantel::Handle<T> Get() {
        for (const Vantel::Handle<Service>& service : Services()) {
            if (const Vantel::Handle<T> match = service.template As<T>()) return match;
        }
        return {};
    }

    template <class T>
    static bool Has() {
        return static_cast<bool>(Get<T>());
    }

    template <class T>
    static std::vector<Vantel::Handle<T>> GetAll() {
        std::vector<Vantel::Handle<T>> matches;
        for (const Vantel::Handle<Service>& service : Services()) {
            if (const Vantel::Handle<T> match = service.template As<T>()) matches.push_back(match);
        }
        return matches;
    }

    /// Calls `action` at once with each service that is registered now.
    template <class T>
    static void Invoke(const std::function<void(T&)>& action) {
        for (const Vantel::Handle<T>& service : GetAll<T>()) {
            if (service) action(*service);
        }
    }

    /// Likewise, but waits for each in turn to be `Active`, and passes over one that is destroyed meanwhile.
    template <class T>
    static Vantel::Routine LazyInvoke(std::function<void(T&)> action) {
        for (const Vantel::Handle<T>& match : GetAll<T>()) {
            const auto service = match.template As<Service>();
            co_await Vantel::Until{[&service] { return !service || service->Active(); }};
            if (match) action(*match);
        }
    }

    bool Active() const override { return _active; }

    /// Fails the build of a scene that lacks one of `Requirements`.
    void Check() const override;

protected:
    Service() = default;

    /// Runs from the start callback. This one takes a frame.
    virtual Vantel::Routine Load();
    /// Runs on creation, once this service can be found. Others may not be registered yet.
    virtual void Setup() = 0;
    /// Runs on destruction, while this service can still be found.
    virtual void Cleanup() = 0;
    virtual std::vector<RequireService<Copy>> Requirements() const { return {}; }

    /// Stops the service's routines and runs `Load` again. `Active` stays as it is, or is set when this one ends.
    void Reload();

private:
    static std::vector<Vantel::Handle<Service>>& Services();
    static void Add(Service& service);
    static void Remove(const Service& service);

    void OnCreate() final;
    void OnStart() final;
    void OnDestroy() final;
    Vantel::Routine Starting();

    bool _active = false;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using IService = Common::IService<HostCopy>;
using Service = Common::Service<HostCopy>;

} // namespace Pelmar::Services
