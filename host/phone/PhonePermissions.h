#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/app/KeptList.h"

namespace Vantel {
class JavaCallback;
}

namespace Halcyra {

class HostJava;

/// The permissions plug-in and the user who answers its dialogues. The user allows, unless told otherwise. A grant,
/// and a refusal for good, last from run to run. A reply comes as the next frame begins, on another thread.
class PhonePermissions {
public:
    enum class Answer { Allow, Deny, Never };

    PhonePermissions(const std::filesystem::path& file, HostJava& java);

    /// A group is "camera", "location", "microphone" or "storage". The answer overrules what is remembered.
    void AnswerNextRequest(const std::string& group, Answer answer) { _nextAnswers[group] = answer; }
    /// As in the system's settings.
    void Grant(const std::string& group) { Remember(group, Answer::Allow); }

private:
    void Reply(const std::string& permission, Vantel::JavaCallback& callback);
    Answer Ask(const std::string& group);
    bool IsRemembered(const std::string& group, Answer answer) const;
    void Remember(const std::string& group, Answer answer);

    KeptList _kept; ///< Texts such as "camera PERMISSION_GRANTED".
    std::map<std::string, Answer> _nextAnswers;
};

} // namespace Halcyra
