/*
 * Passes each call straight on to one Java class, under method names that must match the Java side
 * exactly, since they are looked up as text: `SetUserID` calls "setUserId". Nothing is kept here
 * between calls, so a timed event's start and end are tied together here only by the name the
 * caller gives to both.
 */
#include "core/native/NativeFlurry.h"

#include "engine/java/Java.h"

using Vantel::JavaClass;

namespace Pelmar::Native {

void NativeFlurry::Init(std::string_view flurryAPIKey, std::string_view consentKey, std::string_view consentString) {
    JavaClass(ClassName).Call("init", flurryAPIKey, consentKey, consentString);
}

void NativeFlurry::RetractConsent(std::string_view consentKey, std::string_view consentString) {
    JavaClass(ClassName).Call("retractConsent", consentKey, consentString);
}

void NativeFlurry::SetUserID(std::string_view id) {
    JavaClass(ClassName).Call("setUserId", id);
}

void NativeFlurry::Event(std::string_view eventName, const Parameters& parameters) {
    JavaClass(ClassName).Call("event", eventName, parameters);
}

void NativeFlurry::EventStart(std::string_view eventName, const Parameters& parameters) {
    JavaClass(ClassName).Call("eventStart", eventName, parameters);
}

void NativeFlurry::EventEnd(std::string_view eventName, const Parameters& parameters) {
    JavaClass(ClassName).Call("eventEnd", eventName, parameters);
}

void NativeFlurry::OpenPrivacyDashboard() {
    JavaClass(ClassName).Call("openPrivacyDashboard");
}

} // namespace Pelmar::Native
