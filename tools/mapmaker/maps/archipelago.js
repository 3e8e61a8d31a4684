import { drawFromSketch } from '../sketch.js';

// Eight home islands in a ring. The four warlike nations share the rich island in the middle; the four others
// each hold an outpost off a rival's coast.
export default drawFromSketch({
  width: 52,
  height: 54,
  nations: [
    {
      color: '#dd6b62', flag: 1, aims: ['AimWorldDomination', 'AimMilitaryPower'],
      land: [[2.1, '21,47 26,48 30,45.5'], [1.8, '25,31.5 27,31']],
    },
    {
      color: '#e8bd55', flag: 2, aims: ['AimWorldDomination', 'AimEconomyPower'],
      land: [[2.1, '45,33 47,27 44,22'], [1.8, '29.5,27.5 29.5,25']],
    },
    {
      color: '#b08fdc', flag: 4, aims: ['AimWorldDomination', 'AimHighTechState'],
      land: [[2.1, '21,8 25,5.5 30,7'], [1.8, '26.5,22 24,22.5']],
    },
    {
      color: '#7fc47a', flag: 5, aims: ['AimWorldDomination', 'AimAlliedState'],
      land: [[2.1, '7,21 4.5,26 6.5,32'], [1.8, '21.5,26 21.5,28.5']],
    },
    {
      color: '#e6dcc3', flag: 7, aims: ['AimWorldPolice', 'AimHighTechState'],
      land: [[2.3, '39,47 44,46 45,43'], [1.2, '35,38 37.5,36'], [1, '38,28 38,26']],
    },
    {
      color: '#ee9ec0', flag: 8, aims: ['AimAlliedState', 'AimEconomyPower'],
      land: [[2.3, '39,7 43,9 46,12'], [1.2, '35,17 37,18'], [1, '27,14 29,14.5']],
    },
    {
      color: '#ee9550', flag: 10, aims: ['AimWorldPolice', 'AimMilitaryPower'],
      land: [[2.3, '5.5,11 8,7 12.5,7'], [1.2, '14,17 16.5,15.5'], [1, '13,26 13.5,28']],
    },
    {
      color: '#c5d96a', flag: 11, aims: ['AimAlliedState', 'AimMilitaryPower'],
      land: [[2.3, '6,43 9,47 13,46'], [1.2, '14,36 16,38'], [1, '22.5,39.5 25,39']],
    },
  ],
  ranges: [
    '23,48 26.5,48', '47,29 46.5,25', '23.5,6 27,6', '5,24 5,28',
    '41,47 45,45', '41,8 45,11', '6.5,9 10,7', '7,45 11,47',
    '25.5,30 25.5,24', '23,27 28,27',
  ],
  deserts: [
    [1.6, '25,32 29.5,26 25.5,22 21.5,27 25,32'],
    [1.4, '35,38 37.5,36'], [1.4, '35,17 37,18'], [1.4, '14,17 16.5,15.5'], [1.4, '14,36 16,38'],
  ],
});
