#pragma once

// The top bar and the children of it that the simulation writes to. The bar's own code and its
// start-up check take the same paths from here, so the two cannot name them apart.
namespace TopBarPaths {
inline constexpr const char* Window = "TopBar";
inline constexpr const char* Money = "Decoration_TopBar/Text_Money";
inline constexpr const char* Population = "Decoration_TopBar/Text_Population";
inline constexpr const char* Automaton = "Decoration_TopBar/Text_Automaton";
inline constexpr const char* Date = "Decoration_TopBar/Text_Date";
inline constexpr const char* Season = "Decoration_TopBar/Decoration_Season";
inline constexpr const char* Direction = "Decoration_TopBar/Text_Direction";
inline constexpr const char* PauseSign = "Decoration_Pause";
inline constexpr const char* Acceleration = "Decoration_Acceleration";
inline constexpr const char* SpeedInfo = "Text_SpeedInfo";
// The icons beside the figures, which carry the figures' tooltip too, and the happiness face,
// whose tooltip gives the terms of the happiness.
inline constexpr const char* PopulationIcon = "Decoration_TopBar/Decoration_Population";
inline constexpr const char* AutomatonIcon = "Decoration_TopBar/Decoration_Automaton";
inline constexpr const char* Happiness = "Decoration_TopBar/Decoration_Happiness";
} // namespace TopBarPaths
