// Currency words from their pool, in the developer scene that floats them.

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/object_pool.h"
#include "support/game/game_test.h"
#include "target_practice/hud/text_item.h"
#include "tools/words_test.h"

namespace {

class CurrencyWords : public support::GameTest {
protected:
    CurrencyWords() { LoadScene("Tests/Tools/Words"); }
    // The pool is a single instance that outlives the test, so it is emptied here to keep this
    // scene's words from reaching the next one.
    ~CurrencyWords() override { ObjectPool::GetInstance().OnClear(); }

    static std::size_t Shown() { return engine::FindComponents<TextItem>().size(); }
    /// Shown or waiting in their pools.
    static std::size_t Made() {
        // Counts the direct children of "Words" that carry a TextItem. Words that have risen away
        // stay there, so this number shows whether a new one had to be made.
        std::size_t made = 0;
        for (const auto& child : engine::FindObject("Words")->GetTransform()->Children()) {
            made += child->GetObject()->GetComponent<TextItem>() != nullptr;
        }
        return made;
    }
};

TEST_F(CurrencyWords, RiseAwayAndAreReusedByTheirCurrency) {
    const auto floater = engine::FindComponent<WordsTest>();
    ASSERT_TRUE(floater);
    floater->FloatWord(1);
    floater->FloatWord(1);
    Step();
    EXPECT_EQ(Shown(), 2U) << "two at once are two words";
    StepSeconds(2);
    EXPECT_EQ(Shown(), 0U) << "each has risen away";

    // Both earlier words are back in the pool for currency 1, so these two calls reuse them.
    // Currency 2 has nothing waiting and makes one: 2 + 1 = 3.
    floater->FloatWord(1);
    floater->FloatWord(1);
    floater->FloatWord(2);
    Step();
    EXPECT_EQ(Shown(), 3U);
    EXPECT_EQ(Made(), 3U) << "the two dollars come back from their pool, and the diamond is new";
}

}  // namespace
