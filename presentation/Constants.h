#pragma once
// Tag names kept for scene content; the game's code does not read them.

class Constants {
public:
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_BREAKABLE = "Breakable";
    static constexpr const char* TAG_GROUND = "Ground";
    static constexpr const char* TAG_LEVEL_PARENT = "LevelParent";
};
