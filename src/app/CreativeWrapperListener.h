#pragma once

#include <string>

namespace sonarin {

/// Receives the notices of the Java side's main wrapper.
class CreativeWrapperListener {
public:
    CreativeWrapperListener() = delete;

    static void onAppPaused();
    static void onAppResumed();
    static void onCopyFileToSDSuccess(const std::string& path);
};

} // namespace sonarin
