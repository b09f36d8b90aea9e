#include "TestLoading.h"

#include "Cli.h"

#include "files/TestFile.h"

LoadedTest LoadTestFile(const std::string& file) {
    LoadedTest loaded;
    loaded.engine = std::make_unique<TEngine>();
    loaded.result = LoadTest(*loaded.engine, file);
    if (!loaded.result.ok)
        loaded.engine.reset();
    return loaded;
}

bool SayLoadOutcome(const std::string& file, const FileOperationResult& result,
                    const FileMessage& say) {
    if (!result.ok) {
        say(file, result.error);
        return false;
    }
    if (result.truncated)
        say(file, TruncatedFileWarning);
    return true;
}

bool SayLoadOutcome(const std::string& file, const FileOperationResult& result) {
    return SayLoadOutcome(file, result, FileError);
}

std::unique_ptr<TEngine> LoadTestSaying(const std::string& file) {
    LoadedTest loaded = LoadTestFile(file);
    if (!SayLoadOutcome(file, loaded.result))
        return nullptr;
    return std::move(loaded.engine);
}
