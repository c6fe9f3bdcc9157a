/*
 * Decides where the player is told of a start problem and puts together the words for the system's
 * message box. The message begins with the app's name and the English line, and texts from the
 * language files replace these where they are found.
 */
#include "desktop/StartProblem.h"

#include "app/Localized.h"
#include "app/ZelcoMain.h"

Telling howToTell(const StartProblem& problem, bool windowIsOpen, bool headless)
{
    // A problem other than an unwritable profile does not get the game's dialog, even with the
    // window open.
    if (windowIsOpen && !problem.unwritableProfile.empty())
        return Telling::GameDialog;
    return headless ? Telling::LineOnly : Telling::SystemMessage;
}

SystemMessageText systemMessageOf(const StartProblem& problem, Language language)
{
    SystemMessageText message{CZelcoMain::GetAppName(), problem.line};
    if (problem.unwritableProfile.empty())
        return message;
    const FormatArg folder[] = {problem.unwritableProfile};
    const auto textIn = [&folder](Language each) {
        return localizedFormatFromFiles(each, "str_profile_not_writable_msg", folder);
    };
    // An empty result means that no text was found, and the title set above stays.
    if (std::string title = localizedFormatFromFiles(language, "str_profile_not_writable_title", {}); !title.empty())
        message.title = std::move(title);
    // For an English player this equals the English text below, which is then not added a second
    // time.
    if (std::string text = textIn(language); !text.empty())
        message.text = std::move(text);
    // The system's fonts may have no letters of the player's script, and then the English ones are all he can read.
    if (const std::string english = textIn(Language::English); !english.empty() && english != message.text)
        message.text += "\n\n" + english;
    return message;
}
