/*
 * Checks that rows of labels and figures run from left to right in English and from right to left
 * in Arabic. Each language restarts the game, then each row is spawned alone on a screen and the
 * middles of its parts are compared pair by pair.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "support/game/layout.h"
#include "ui/menus/menu_test.h"

namespace {

/// The rows of figures that the screens show, in the language of the parameter.
class MirroredRows : public MenuTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The locale has to be in place before Restart, so that the game comes up in that
        // language.
        options.platform.locale = GetParam();
        Restart();
        MenuTest::SetUp();
    }

    /// The middles of the row's parts on the screen, in the order given.
    std::vector<float> Middles(const std::string& templatePath, const std::string& row,
                               const std::vector<std::string>& parts) {
        const auto screen =
            SpawnYaml(fmt::format("{{extends: Kit/Screen, children: {{Row: {{extends: {}}}}}}}", templatePath));
        Step(2);
        std::vector<float> middles;
        for (const std::string& part : parts) {
            // The row is either empty or ends in a slash, so "Panel/Energy/" and "Icon" give
            // "Row/Panel/Energy/Icon".
            const auto node = screen->GetTransform()->FindDeep("Row/" + row + part);
            // A renamed part stops the test with its name instead of dropping out of the
            // comparison.
            if (!node) throw std::runtime_error("no " + part);
            const engine::Rect rect = support::ScreenRect(*node->GetObject());
            middles.push_back(rect.x + rect.width / 2);
        }
        engine::DestroyNow(screen);
        return middles;
    }
};

TEST_P(MirroredRows, ReadFromTheLeftAndInArabicFromTheRight) {
    const bool rightToLeft = std::string(GetParam()).starts_with("ar");
    const struct {
        std::string templatePath, row;
        std::vector<std::string> parts;
    } rows[] = {
        {"Shop/PipRow", "", {"Label", "Name", "Bar", "Figure"}},
        {"Shop/PropertyRow", "", {"Label", "Name", "Bar", "Figure"}},
        {"Shop/FigureRow", "", {"Label", "Name", "Figure"}},
        {"UnPack/LeveLEnterInfo", "Panel/Energy/", {"Icon", "Word", "Value", "Refill"}},
        {"UnPack/LeveLEnterInfo", "Panel/Energy/Refill/", {"Clock", "Time"}},
    };
    for (const auto& [templatePath, row, parts] : rows) {
        SCOPED_TRACE(templatePath + " " + row);
        const std::vector<float> middles = Middles(templatePath, row, parts);
        // Neighbours are compared strictly, so two parts with the same middle fail in either
        // direction. Comparing middles lets the parts differ in width.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (rightToLeft) {
                EXPECT_GT(middles[i - 1], middles[i]) << parts[i];
            } else {
                EXPECT_LT(middles[i - 1], middles[i]) << parts[i];
            }
        }
    }
}

// One locale for each branch of the comparison above.
INSTANTIATE_TEST_SUITE_P(Language, MirroredRows, testing::Values("en_US", "ar_EG"));

}  // namespace
