/*
 * Plays the permission dialogue, with the kept list as its memory. A check only looks for a
 * remembered grant. A request is posted to the main thread, where Ask settles and remembers the
 * answer and Reply hands it to the callback as JSON. Answers belong to groups, so one given for
 * coarse location also holds for fine location.
 */
#include "host/phone/PhonePermissions.h"

#include <algorithm>
#include <array>
#include <thread>

#include "engine/runtime/Fault.h"
#include "engine/runtime/Workers.h"
#include "host/java/HostJava.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr const char* PermissionClass = "com.pelmarwerk.core.permission.NativePermission";

std::string ResultOf(PhonePermissions::Answer answer) {
    // In the order of the enumerators of Answer, which serve as the index.
    constexpr std::array Results{"PERMISSION_GRANTED", "PERMISSION_DENIED", "PERMISSION_SUPPRESSED"};
    return Results.at(static_cast<size_t>(answer));
}

/// Empty for a permission that the phone does not know.
std::string GroupOf(const std::string& permission) {
    static const std::map<std::string, std::string> groups{
        {"android.permission.CAMERA", "camera"},
        {"android.permission.ACCESS_COARSE_LOCATION", "location"},
        {"android.permission.ACCESS_FINE_LOCATION", "location"},
        {"android.permission.RECORD_AUDIO", "microphone"},
        {"android.permission.WRITE_EXTERNAL_STORAGE", "storage"},
    };
    return groups.contains(permission) ? groups.at(permission) : "";
}

} // namespace

PhonePermissions::PhonePermissions(const std::filesystem::path& file, HostJava& java) : _kept(file) {
    java.Define(PermissionClass, "isPermissionGranted", [this](const JavaArguments& arguments) {
        return IsRemembered(GroupOf(JavaArgument<std::string>(arguments, 0)), Answer::Allow);
    });
    java.DefineAction(PermissionClass, "grantPermission", [this](const JavaArguments& arguments) {
        // Both arguments are read and copied now: a wrong type is thrown to the caller, and the
        // task does not depend on the argument list, which may be gone when it runs.
        Workers::PostToMainThread([this, permission = JavaArgument<std::string>(arguments, 0),
                                   callback = JavaArgument<std::shared_ptr<JavaCallback>>(arguments, 1)] {
            if (callback) Reply(permission, *callback);
        });
        return JavaValue{};
    });
}

void PhonePermissions::Reply(const std::string& permission, JavaCallback& callback) {
    const std::string group = GroupOf(permission);
    Data reply = Data::Map();
    reply.Set("permission", permission);
    // A permission without a group is refused, and nothing is remembered for it.
    reply.Set("grantResult", ResultOf(group.empty() ? Answer::Deny : Ask(group)));

    // Off the main thread, as on a phone; but the frame waits for it, so that a run repeats.
    std::thread([&] {
        // An exception that left the thread's function would end the process. The references
        // captured here stay valid because the thread is joined before Reply returns.
        Contain([&] { callback.Invoke("PermissionRequestCallbackInternal", {reply.ToJson()}); });
    }).join();
}

PhonePermissions::Answer PhonePermissions::Ask(const std::string& group) {
    Answer answer = IsRemembered(group, Answer::Never) ? Answer::Never : Answer::Allow;
    // A told answer wins over the remembered one and is used up by the extraction. With a refusal
    // for good remembered for the camera and Allow told, this request is granted, and so is the
    // next.
    if (const auto told = _nextAnswers.extract(group)) answer = told.mapped();
    // A plain Deny is stored too, which removes an earlier grant. No lookup asks for it, so the
    // next request is allowed again unless told otherwise.
    Remember(group, answer);
    return answer;
}

bool PhonePermissions::IsRemembered(const std::string& group, Answer answer) const {
    const Data kept = _kept.Read();
    return std::ranges::any_of(kept.Items(), [wanted = group + ' ' + ResultOf(answer)](const Data& entry) {
        return entry.IsText() && entry.AsText() == wanted;
    });
}

void PhonePermissions::Remember(const std::string& group, Answer answer) {
    Data kept = _kept.Read();
    // Leaves at most one entry for a group, so that a grant and a refusal never stand side by
    // side. Comparing the beginning is enough, as none of the four group names begins with
    // another. Entries that are not text are dropped as well.
    std::erase_if(kept.Items(),
                  [&](const Data& entry) { return !entry.IsText() || entry.AsText().starts_with(group); });
    kept.Items().emplace_back(group + ' ' + ResultOf(answer));
    _kept.Write(kept);
}

} // namespace Halcyra
