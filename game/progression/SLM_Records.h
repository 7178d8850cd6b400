#pragma once
// The records file "/records.sav": the six records of the registered records service.
#include <cstdint>
#include <vector>

class SLM_Records {
public:
    // The stored record: the six records in category order.
    struct RecordsData {
        std::vector<std::int32_t> stats;
    };
    static void SaveRecords();
    // Sets the records as stored (unclamped; as many as the file holds, the others keep their
    // values) and answers true. A missing or unreadable file answers false and changes nothing.
    static bool LoadRecords();
};
