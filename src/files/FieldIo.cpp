#include "files/FieldIo.h"

#include "base/FileIo.h"

#include "base/Values.h"

#include <cmath>

void FieldIo::EndDataAfterFailedRead() {
    if (data_.Reading() && data_.ReadPastEnd())
        data_.Stream.SetPosition(data_.Stream.Size());
}

void FieldIo::Bool(bool& value) {
    data_.TransferBool(value);
    EndDataAfterFailedRead();
}

void FieldIo::Bools(std::initializer_list<bool*> values) {
    for (bool* value : values)
        Bool(*value);
}

void FieldIo::Byte(uint8_t& value) {
    data_.TransferByte(value);
    EndDataAfterFailedRead();
}

void FieldIo::WidenedByte(uint8_t& value) {
    int16_t wide = value;
    Int16(wide);
    // A failed read leaves wide as it was, so this assignment keeps the value.
    value = static_cast<uint8_t>(wide & 0xFF);
}

void FieldIo::Int16(int16_t& value) {
    data_.TransferInt16(value);
    EndDataAfterFailedRead();
}

void FieldIo::Int32(int32_t& value) {
    data_.TransferInt32(value);
    EndDataAfterFailedRead();
}

void FieldIo::UInt32(uint32_t& value) {
    data_.TransferUInt32(value);
    EndDataAfterFailedRead();
}

void FieldIo::Double(double& value) {
    data_.TransferDouble(value);
    EndDataAfterFailedRead();
    // A damaged or hostile file can hold NaN or an infinity: no depth,
    // torque or coefficient is one, and NaN is no order for any sort or
    // comparison later on. Such a field counts as not entered.
    if (data_.Reading() && !std::isfinite(value))
        value = NoValue;
}

void FieldIo::Doubles(std::initializer_list<double*> values) {
    for (double* value : values)
        Double(*value);
}

void FieldIo::String(std::string& text) {
    if (!data_.Reading()) {
        data_.TransferString(text);
        return;
    }
    // ReadString empties its target before reading: read aside so a string
    // cut off (or with a length the data cannot hold) keeps the old text.
    if (!Ok())
        return;
    std::string read;
    data_.ReadString(read);
    EndDataAfterFailedRead();
    if (Ok())
        text = std::move(read);
}

void FieldIo::Strings(std::initializer_list<std::string*> texts) {
    for (std::string* text : texts)
        String(*text);
}

bool FieldIo::TransferVersion() {
    if (data_.Reading())
        data_.Version = 0; // a file cut before its version is refused
    else
        data_.Version = CurrentFileVersion;
    UInt32(data_.Version);
    return data_.Version >= 1 && data_.Version <= CurrentFileVersion;
}

std::string RefusalReason(const TAppData& data, std::string_view kind) {
    if (!data.Error().empty())
        return "cannot read: " + data.Error();
    return "not an Ardelven Quistra " + std::string(kind) + " file";
}

std::string VersionRefusal(uint32_t version) {
    if (version > CurrentFileVersion)
        return "file version " + std::to_string(version) + " is newer than this program (" +
               std::to_string(CurrentFileVersion) + ")";
    return "file version " + std::to_string(version) + " is not valid";
}

void LoadImage(TAppData& data, std::string_view image) {
    data.Stream.Clear();
    data.Stream.Write(image.data(), static_cast<int32_t>(image.size()));
    data.Stream.SetPosition(0);
}

std::string ImageOf(const TAppData& data) {
    return std::string(reinterpret_cast<const char*>(data.Stream.Data()),
                       static_cast<size_t>(data.Stream.Size()));
}

FileOperationResult FinishWriting(TAppData& data) {
    FileOperationResult result;
    // Whatever is written must read back: the reader refuses files above
    // MaxFileBytes, so such a file is not written at all (the previous one
    // stays).
    if (data.Writing() && data.Stream.Size() > MaxFileBytes) {
        data.Mode = TAppData::ModeIdle;
        result.error = "the file would be larger than " +
                       std::to_string(MaxFileBytes / (1024 * 1024)) +
                       " MiB, the most a file of this program may hold; nothing was written";
        return result;
    }
    result.ok = data.Finish();
    result.error = data.Error();
    result.lossyText = data.LossyText();
    return result;
}
