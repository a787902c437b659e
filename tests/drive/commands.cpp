/*
 * Turns one line of text into calls on the session and one JSON object in reply. `Answer` passes
 * the line to `Run`, which looks its first word up in `kCommands` and lets that entry's function
 * read the other words through `Words`. Bad input leaves such a function as an exception, which
 * `Run` turns into an `error` field. The touch and back commands only queue input and return
 * without a step, whereas tap, bot and monkey step the session themselves.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/profile/player.h"
#include "drive/bot.h"
#include "drive/inspection.h"
#include "drive/monkey.h"
#include "drive/session.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"

namespace drive {
namespace {

using engine::Input;

/// The finger comes down, lifts, and is gone.
constexpr int kStepsOfATap = 3;

/// The line does not have the command's form.
struct Malformed {};

/// Reads a line from left to right. Each reader throws Malformed if it does not find what it wants.
class Words {
public:
    // The words handed out are views into the caller's line, so that line must outlive them.
    // Trimming here and after each word keeps blanks off the front, where one would make `Word`
    // return nothing.
    explicit Words(std::string_view line) : rest(engine::Trim(line)) {}

    std::string_view Word() {
        // Without a blank the search gives `npos`, and the whole remainder is the word. At the end
        // of the line the word is empty and nothing is thrown, which lets `Play` take its mode as
        // optional.
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = engine::Trim(rest.substr(word.size()));
        return word;
    }
    /// The rest of the line, spaces and all.
    std::string_view Text() {
        Expect(!rest.empty());
        return std::exchange(rest, {});
    }
    int Count() {
        // The -1 makes a missing word, "abc" and "-3" fail the same check. Zero passes.
        const int count = engine::ParseInt(Word()).value_or(-1);
        Expect(count >= 0);
        return count;
    }
    float Number() {
        // NAN stands for what cannot be parsed, so one check refuses that and an infinity alike.
        // Negative numbers pass.
        const float number = engine::ParseFloat(Word()).value_or(NAN);
        Expect(std::isfinite(number));
        return number;
    }
    bool Empty() const { return rest.empty(); }
    void End() const { Expect(rest.empty()); }

    static void Expect(bool wellFormed) {
        if (!wellFormed) throw Malformed();
    }

private:
    std::string_view rest;
};

Json Step(Session& session, Words& words) {
    const int steps = words.Count();
    // The whole line is checked before the session moves: "step 5 x" advances nothing.
    words.End();
    session.Step(steps);
    return session.State();
}

Json Touch(Session& session, Words& words) {
    const std::string_view phase = words.Word();
    // Braces evaluate from left to right, so the first number is x. As arguments in parentheses
    // the two reads could come in either order.
    const engine::Vec2 position{words.Number(), words.Number()};
    // A second finger lets two buttons be pressed in the same step, as a hurried player may.
    const int finger = words.Empty() ? Input::kMouseFinger : words.Count();
    words.End();
    if (phase == "down") {
        Input::QueueTouchDown(position, finger);
    } else if (phase == "move") {
        Input::QueueTouchMove(position, finger);
    } else {
        // An unknown phase throws here, before anything is queued.
        Words::Expect(phase == "up");
        Input::QueueTouchUp(position, finger);
    }
    return session.State();
}

Json Back(Session& session, Words& words) {
    words.End();
    Input::QueueKey(engine::Key::Back, true);
    Input::QueueKey(engine::Key::Back, false);
    return session.State();
}

Json Focus(Session& session, Words& words) {
    const std::string_view state = words.Text();
    Words::Expect(state == "on" || state == "off");
    session.Engine().SetFocused(state == "on");
    return session.State();
}

Json Ui(Session&, Words& words) {
    words.End();
    return DescribeInterface();
}

Json Tap(Session& session, Words& words) {
    // Throws unless exactly one node is meant, and then no touch has been queued.
    const engine::Vec2 centre = CentreOfNode(words.Text());
    Input::QueueTouchDown(centre);
    Input::QueueTouchUp(centre);
    session.Step(kStepsOfATap);
    return session.State();
}

Json Play(Session& session, Words& words) {
    const float seconds = words.Number();
    const std::string_view mode = words.Word();
    Words::Expect(mode.empty() || mode == "ads" || mode == "keys");
    words.End();
    // Seeded by the frame number: a script that gets here at the same frame gives the bot the same
    // seed, and a later `bot` command gets another.
    Bot bot(static_cast<std::uint64_t>(engine::Time::Frame()), mode == "ads", mode == "keys");
    // Sixty steps make a second, so 2.5 gives 150 steps, and a fraction of a step counts as a
    // whole one. The bot thinks before the step, so that the step can take up its input.
    for (double step = 0; step < seconds * 60 && !bot.BattleLeft() && !session.Engine().HasQuit(); ++step) {
        bot.Think();
        session.Step(1);
    }
    Json state = session.State();
    state["life"] = bot.Life();
    state["wounds"] = bot.Wounds();
    state["revived"] = bot.Revivals();
    state["score"] = bot.Score();
    state["shots"] = bot.Shots();
    return state;
}

Json PlayAtRandom(Session& session, Words& words) {
    const int steps = words.Count() * 60;
    const int seed = words.Count();
    words.End();

    // Its destructor calls `Calm`, so its fingers are lifted and the focus is given back even if
    // `Think` throws.
    Monkey monkey(session.Engine(), static_cast<std::uint64_t>(seed));
    // Errors from before the run do not stop it; the first new one does.
    const int errors = session.UnexpectedErrors();
    int step = 0;
    for (; step < steps && !session.Engine().HasQuit() && session.UnexpectedErrors() == errors; ++step) {
        monkey.Think();
        session.Step(1);
    }
    // A `steps` below SECONDS * 60 in the answer tells that the run ended early.
    Json state = session.State();
    state.update({{"steps", step}, {"battles", monkey.Battles()}, {"screens", monkey.Screens()}});
    return state;
}

Json Earn(Session&, Words& words) {
    const int coins = words.Count();
    words.End();
    Player::instance().SetCoins(coins, "driver");
    return {{"coins", Player::instance().coins()}};
}

Json ExpectError(Session& session, Words& words) {
    session.ExpectError(std::string(words.Text()));
    return session.State();
}

Json Digest(Session&, Words& words) {
    words.End();
    return {{"digest", DigestOfWorld()}};
}

Json Find(Session&, Words& words) {
    return {{"objects", DescribeObjectsWith(words.Text())}};
}

Json Shot(Session& session, Words& words) {
    session.Engine().SaveScreenshot(std::string(words.Text()), session.shotLook);
    return session.State();
}

Json Look(Session& session, Words& words) {
    const float scale = words.Number();
    const std::string_view edges = words.Word();
    words.End();
    Words::Expect(scale > 0 && scale <= 1 && (edges == "smoothed" || edges == "unsmoothed"));
    // `Shot` reads this from the session, so one `look` holds for the shots after it.
    session.shotLook = {edges == "smoothed", scale};
    return session.State();
}

Json Stats(Session& session, Words& words) {
    words.End();
    return session.TakeStats();
}

// The form serves as usage text and as name: "step N" is found as "step", and "ui", having no
// space, is its own name.
struct Command {
    std::string_view Name() const { return form.substr(0, form.find(' ')); }

    std::string_view form;
    Json (*run)(Session&, Words&);
};

constexpr Command kCommands[] = {
    {"step N", Step},
    {"touch down|move|up X Y [FINGER]", Touch},
    {"back", Back},
    {"focus on|off", Focus},
    {"ui", Ui},
    {"find CLASS", Find},
    {"tap PATH", Tap},
    {"shot FILE", Shot},
    {"look SCALE smoothed|unsmoothed", Look},
    {"stats", Stats},
    {"bot SECONDS [ads]", Play},
    {"monkey SECONDS SEED", PlayAtRandom},
    {"earn COINS", Earn},
    {"digest", Digest},
    {"expect-error TEXT", ExpectError},
};

Json Run(Session& session, std::string_view line) {
    Words words(line);
    const std::string_view name = words.Word();
    // An empty line gives an empty name, which matches no entry and is answered as an unknown
    // command.
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::end(kCommands)) return {{"error", fmt::format("there is no command '{}'", name)}};
    try {
        // Malformed does not derive from std::exception and needs its own handler. It is answered
        // with the command's form, while other exceptions, such as the one from `CentreOfNode`,
        // keep their own message.
        return command->run(session, words);
    } catch (const Malformed&) {
        return {{"error", fmt::format("usage: {}", command->form)}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

std::string Answer(Session& session, std::string_view line) {
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because `dump` would
    // otherwise throw, and here that would be outside the handlers in `Run`.
    return Run(session, line).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string CommandSummary() {
    std::string summary;
    for (const Command& command : kCommands) summary += fmt::format("  {}\n", command.form);
    return summary;
}

}  // namespace drive
