#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

class Image;

/// A row of dots, one for each page. None shows until it is told how many there are.
class PageIndicator : public Component {
public:
    void SetMaxPage(int32_t maxpage);
    void SetActivePage(int32_t page);

private:
    void OnCreate() override { SetMaxPage(pageCount); }

    std::vector<Ref<Image>> pages;
    Color active;
    Color inactive;
    int32_t pageCount = 0;

    // In a template, plain `active` is the object's.
    REFLECT(PageIndicator, Component, FIELDS(pages), FIELD_AS(active, "activeColor"),
            FIELD_AS(inactive, "inactiveColor"));
};
