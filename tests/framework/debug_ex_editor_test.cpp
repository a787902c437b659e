// The developer's tools build: the symbol is defined before the header, as that build's compiler would.
#define MARROWVANE_EDITOR

#include <gtest/gtest.h>

#include "framework/scene_tools/debug_ex.h"
#include "support/log_capture.h"

namespace {

using namespace QV::Util;

TEST(DebugEx, TheToolsBuildMakesItsCallsInTheirColours) {
    const support::LogCapture log;
    int evaluated = 0;
    QV_DEBUG(DebugEx::LogError(std::to_string(++evaluated)));
    QV_DEBUG(DebugEx::Log("x", DebugEx::PURPLE));
    EXPECT_EQ(evaluated, 1);
    EXPECT_TRUE(log.Contains("<color=red>1</color>"));
    EXPECT_TRUE(log.Contains("<color=purple>x</color>"));
}

}  // namespace
