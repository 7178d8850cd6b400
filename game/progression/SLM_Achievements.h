#pragma once
// The achievements file "/achievements.sav": the collected flags of the six goal ladders.
#include <vector>

class SLM_Achievements {
public:
    // The stored record: a copy of each collected-flag array, in category order.
    struct AchievementsData {
        std::vector<bool> statsHeight;
        std::vector<bool> statsAlive;
        std::vector<bool> statsDestroy;
        std::vector<bool> statsDmgReceive;
        std::vector<bool> statsDmgRepair;
        std::vector<bool> statsCollectedBonnuses;
    };
    static void SaveAchievements();
    // Copies the stored flags position by position into the live arrays: a shorter stored array
    // leaves the later flags as they are, a longer one gives only as many as the live array
    // holds. A missing or unreadable file answers false and changes nothing.
    static bool LoadAchievements();
};
