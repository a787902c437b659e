#pragma once

#include <functional>

#include "engine/scene/component.h"

struct LanguageInfoNewVersion;
struct ProChallengeData;

/// What a level's button on the target-practice map also is.
class LevelButton {
public:
    virtual void OnLevelEnter() = 0;

protected:
    ~LevelButton() = default;
};

/// What the root component of "UnPack/LeveLEnterInfo" also is.
class LevelEntryDialog {
public:
    virtual void Open(const ProChallengeData& level, std::function<void(const ProChallengeData&)> start) = 0;

protected:
    ~LevelEntryDialog() = default;
};

/// The base of target practice's two rating prompts. Each answer closes the prompt and goes on to the level that the
/// player was about to enter.
class PracticeRatingPrompt : public engine::Component {
public:
    static void worker(const ProChallengeData& record);

    // The opener sets one of these: the button that was pressed, or the level whose entry dialog follows.
    engine::Ref<LevelButton> item;
    int level = 0;

protected:
    /// Null on a device whose language has no built-in texts.
    static const LanguageInfoNewVersion* languageInfo();

    void GoToStore();
    /// It returns at the next of its levels.
    void PutOff();
    /// It never returns.
    void Decline();

private:
    void Close(bool wentToStore);
    void OpenEntryDialogSoon() const;
};
