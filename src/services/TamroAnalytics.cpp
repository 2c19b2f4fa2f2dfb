/*
 * Hands screen names and name-value events straight to the Firebase class on the Java side and
 * keeps no state of its own.
 */
#include "services/TamroAnalytics.h"

#include "bridge/Java.h"
#include "bridge/JavaClasses.h"

namespace sonarin {

void TamroAnalytics::logScreen(const std::string& name)
{
    java::call(java::firebase, "logScreen", name);
}

void TamroAnalytics::logAction(const std::string& name, const std::string& value)
{
    java::call(java::firebase, "logEvent", name, value);
}

} // namespace sonarin
