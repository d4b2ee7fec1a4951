#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

namespace Pelmar {

/// Asks the phone for its advertising identifier, and keeps the answer for the life of the process.
class Idfa {
public:
    using IdfaResult = std::function<void(bool idfaSupported, const std::string& idfa, bool limitedAdTracking,
                                          const std::string& error)>;

    /// Runs on the job service.
    static Vantel::RoutineHandle Request(IdfaResult onComplete);
    static void RequestResultHandler(const std::string& id, bool enabledAdTracking, const std::string& error);

private:
    static Vantel::Routine Request_Co(IdfaResult onComplete);

    static inline std::string _idfa;
    static inline std::string _requestError;
    static inline bool _limitedAdTracking = false;
    static inline bool _idfaSupported = false;
    static inline bool _idfaRetrieved = false;
};

} // namespace Pelmar
