/*
 * Keeps a list of child tags and, in a parallel vector, the source of each tag. Every edit changes
 * both vectors together, so that entry i of one always belongs to entry i of the other.
 */
#include "actors/PlaceChildren.h"

#include <algorithm>
#include <utility>

void PlaceChildren::add(const std::string& tag) {
    if (std::find(mTags.begin(), mTags.end(), tag) == mTags.end()) {
        mTags.push_back(tag);
        mSources.emplace_back();
    }
}

void PlaceChildren::remove(const std::string& tag) {
    size_t kept = 0;
    for (size_t i = 0; i < mTags.size(); ++i) {
        if (mTags[i] == tag) {
            continue;
        }
        // Skips moving a string onto itself while nothing has been removed yet.
        if (kept != i) {
            mTags[kept] = std::move(mTags[i]);
            mSources[kept] = mSources[i];
        }
        ++kept;
    }
    truncate(kept);
}

void PlaceChildren::clear() {
    mTags.clear();
    mSources.clear();
}

void PlaceChildren::assign(std::vector<std::string> tags) {
    mTags = std::move(tags);
    mSources.assign(mTags.size(), Source());
}

void PlaceChildren::set(size_t i, const std::string& tag, const Source& source) {
    if (i == mTags.size()) {
        mTags.push_back(tag);
        mSources.push_back(source);
        return;
    }
    if (mTags[i] != tag) {
        mTags[i] = tag;
    }
    mSources[i] = source;
}

void PlaceChildren::swapEntries(size_t i, size_t j) {
    std::swap(mTags[i], mTags[j]);
    std::swap(mSources[i], mSources[j]);
}

void PlaceChildren::reorder(std::span<const uint32_t> from, std::span<const Source> sources,
                            std::vector<std::string>& scratch) {
    scratch.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        scratch[i] = std::move(mTags[from[i]]);
    }
    // A second pass is needed because the tags trade places: with from = {1, 0}, writing straight
    // into mTags would overwrite tag 0 before it was read. The sources arrive already in the new
    // order.
    for (size_t i = 0; i < from.size(); ++i) {
        mTags[i] = std::move(scratch[i]);
        mSources[i] = sources[i];
    }
}
