#pragma once

// What the city's managers ask of a building that employs: its staff and switches for the
// labour allocation, and the few figures of the special kinds that the happiness, the
// migrant quota and the treasury read (farm seasons, automata, wonders, sponsors). The
// working place implements it; the kinds that have no such figure keep the defaults.
class Employer {
public:
    virtual ~Employer() = default;

    // Staff of a fully manned building (the descriptor's nbWorkers).
    virtual int getNbWorkers() const = 0;
    virtual int getWorkers() const = 0;
    virtual void setWorkers(int workers) = 0;
    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;
    // The player's on/off switch.
    virtual bool isForcedActive() const = 0;
    // The activity flag of a calendar month (1..12).
    virtual bool isMonthActive(int month) const = 0;
    // Below its staff, switched on, working this month and beside a road.
    virtual bool needsWorkers() = 0;
    // Switched on and working in the current month.
    virtual bool isActiveThisMonth() const = 0;

    // Whether a road passes beside it: workers walk to their jobs, and none reaches a
    // building without one.
    virtual bool hasRoadBeside() const { return true; }
    // A farm answers whether the day lies in its season; every other building is always in
    // season.
    virtual bool isInSeason() const { return true; }
    // An automaton factory answers the automata it has made.
    virtual int getAutomatonCount() const { return 0; }
    // A wonder answers whether it stands at its last level, and the value of its effect.
    virtual bool isWonderFinished() const { return false; }
    virtual float getEffectValue() const { return 0.f; }
    // An inventor workshop gives back one of its sponsors.
    virtual void loseSponsor() {}
};
