// The autoplay's way from the loading scene into a match, as a player goes: the menus come up,
// the age question of a fresh save is answered, and the mode starts through the calls its
// screen makes (the campaign level popup's fight, the survival team screen's fight with a
// line-up of the owned heroes, the tournament bracket's fight once its draw has played, after the
// champion screen's new bracket when one was won; a duel on the tournament's match start). Each
// step runs frames on the engine; false, with the reason, when the game does not get there.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

struct AutoplayRequest;

// Loads the game from its loading scene until the main menu shows.
[[nodiscard]] bool OpenMenus(engine::Engine& engine, std::string& error);
// Types `age` into the age question and confirms it, when the question shows.
[[nodiscard]] bool AnswerAgeQuestion(engine::Engine& engine, int age, std::string& error);
// Owns the requested hero in the save, at its level, and selects it; nothing without one.
void OwnHero(const AutoplayRequest& request);
// Starts the requested mode and runs frames until its match is on the field.
[[nodiscard]] bool StartMatch(engine::Engine& engine, const AutoplayRequest& request, std::string& error);

}  // namespace game
