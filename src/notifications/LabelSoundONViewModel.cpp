#include "notifications/LabelSoundONViewModel.h"

#include "notifications/AthanKeys.h"

void LabelSoundONViewModel::select()
{
    AthanKeys::SavePrayerNameSelected.write(m_prayerName);
}
