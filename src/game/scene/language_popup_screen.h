#pragma once
// The language picker screen: a title, one button per language labelled in
// that language and its own script, and a close button.
namespace engine {
class GameObject;
}
class LanguagePopup;

LanguagePopup& BuildLanguagePopup(engine::GameObject& panel);
