#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

namespace actorstest {

// Each JSON object written compactly, members in their order, for comparing sent requests as text.
inline std::vector<std::string> jsonLines(const std::vector<rapidjson::Document>& documents) {
    std::vector<std::string> lines;
    for (const rapidjson::Document& document : documents) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        lines.emplace_back(buffer.GetString());
    }
    return lines;
}

} // namespace actorstest
