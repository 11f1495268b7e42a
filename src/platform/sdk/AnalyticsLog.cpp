/*
 * Keeps each tracked call in memory and appends it to a file that is opened anew for every call.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"

namespace engine {

void AnalyticsLog::Append(TrackedCall tracked) {
    // Built first, because the next line moves `tracked` away.
    std::string line = ToJsonLine(tracked) + '\n';
    _calls.push_back(std::move(tracked));

    std::filesystem::path folder = DataFolder::Get();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / FileName, std::ios::app | std::ios::binary);
    // Flushed here so that a failed write shows in the stream state tested next.
    if (out) out << line << std::flush;
    if (!out && !_writeFailureReported) {
        _writeFailureReported = true;
        Log::Warning("Analytics cannot be written to " + (folder / FileName).string() +
                     "; events are kept in memory only");
    }
}

}  // namespace engine
